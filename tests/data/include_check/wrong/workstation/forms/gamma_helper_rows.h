/*
 * Declares one empty struct named Rows and includes nothing at all.
 */
#pragma once
struct Rows {};
