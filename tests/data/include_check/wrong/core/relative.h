#pragma once
#include "core/../workstation/forms/about.h"
