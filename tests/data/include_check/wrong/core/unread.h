#pragma once
#include "core/.private/hidden.h"
#include "core/linked/gamma.h"
