/*
 * Forward-declares a struct named Forms and includes no header at all.
 */
#pragma once
struct Forms;
