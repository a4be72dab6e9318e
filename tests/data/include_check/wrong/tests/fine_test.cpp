#include "tests/support/golden.h"
#include "workstation/forms/about.h"
#include <QString>
#include <gtest/gtest.h>
