#include "workstation/forms/gamma_helper_rows.h"

#include "workstation/forms/alpha.h"
