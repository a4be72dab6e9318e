#include "workstation/forms/main.h"
#include "workstation/model/session.h"
