/*
 * Declares an empty form class that derives from the platform's Form type.
 */
#pragma once
#include "platform/ui/form.h"

class TAlphaForm : public pellix::ui::Form {};
