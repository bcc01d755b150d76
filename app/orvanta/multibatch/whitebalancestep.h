#pragma once

#include "colourcoefficient.h"

// Step-by-step white balance of one colour column towards wanted column
// sums. The stepping state is process-wide: one balancing at a time, each
// starting with computeWhiteBalanceError.
struct BalanceError
{
    int error[3] = {};
};

BalanceError computeWhiteBalanceError(const Coefficient &working, const Coefficient &wanted);

bool stepRedBalance(const BalanceError &errors, bool keep, Coefficient &c, int &row);
bool stepGreenBalance(const BalanceError &errors, bool keep, Coefficient &c, int &row);
bool stepBlueBalance(const BalanceError &errors, bool keep, Coefficient &c, int &row);
