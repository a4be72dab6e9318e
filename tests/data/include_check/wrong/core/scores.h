#pragma once
#include <workstation/forms/about.h>
