#include "core/score_set.h"
