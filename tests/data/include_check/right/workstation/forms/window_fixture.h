#pragma once
#include "core/score_set.h"
#include "ui_window_fixture.h"
#include "workstation/forms/help.h"
#include "workstation/model/session.h"
#include <QWidget>
