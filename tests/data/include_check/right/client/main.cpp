#include "client/forms/k_forms.h"
#include "client/model/client_session.h"

#include <QApplication>
