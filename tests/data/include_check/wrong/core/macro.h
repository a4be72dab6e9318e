/*
 * Pulls in a workstation form header through a macro holding its path.
 */
#pragma once
#define ABOUT_HEADER "workstation/forms/about.h"
#include ABOUT_HEADER
