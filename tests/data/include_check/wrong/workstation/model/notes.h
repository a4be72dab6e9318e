#pragma once
#include "workstation/forms/notesz.h"
