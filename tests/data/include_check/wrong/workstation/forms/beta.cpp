#include "workstation/forms/beta.h"

#include "workstation/forms/gamma.h"
