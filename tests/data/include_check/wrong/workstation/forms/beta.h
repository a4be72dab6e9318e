/*
 * Declares an empty form class built on the alpha form class.
 */
#pragma once
#include "workstation/forms/alpha.h"

class TBetaForm : public TAlphaForm {};
