#pragma once
#include "core/score_set.h"
#include "ui_diag.h"
#include "workstation/forms/help.h"
#include "workstation/model/session.h"
#include <QWidget>
