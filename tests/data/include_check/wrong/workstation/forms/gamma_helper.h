/*
 * Declares an empty helper struct after including the gamma form header.
 */
#pragma once
#include "workstation/forms/gamma.h"

struct GammaHelper {};
