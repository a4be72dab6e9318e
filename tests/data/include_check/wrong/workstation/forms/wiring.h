/*
 * Forward-declares a struct named Forms and includes no other header.
 */
#pragma once
struct Forms;
