#include "workstation/forms/alpha.h"

#include "workstation/forms/beta.h"
