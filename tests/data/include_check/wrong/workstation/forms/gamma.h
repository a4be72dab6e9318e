/*
 * Declares an empty dialog class on QDialog, marked final against further derivation.
 */
#pragma once
#include <QDialog>

class TGammaForm final : public QDialog {};
