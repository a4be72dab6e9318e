#include "workstation/forms/window_fixture.h"
#include "workstation/model/session.h"

#include <QApplication>
