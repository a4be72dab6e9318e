#include "workstation/forms/forms.h"

#include "workstation/forms/alpha.h"
#include "workstation/forms/beta.h"
#include "workstation/forms/gamma.h"
