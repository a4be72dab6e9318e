/*
 * Declares an empty dialog class built directly on Qt's QDialog.
 */
#pragma once
#include <QDialog>

class TDeltaForm : public QDialog {};
