#pragma once
#include <core/score_set.h>
