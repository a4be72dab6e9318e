#pragma once
#include "platform/text/errors.h"
#include "score_set.h"
#include <vector>
