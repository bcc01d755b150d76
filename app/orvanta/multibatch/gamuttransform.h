#pragma once

#include "colourcoefficient.h"

#include <QMap>

// Transforms between gamuts and coefficient matrices. A gamut with a y of 0
// or less or a value that is not finite counts as degenerate and gives zeros,
// as a singular matrix does.
bool isUsableGamut(const CGamut &g);

CGamut computeNativeGamut(const CGamut &measured, const Coefficient &inEffect);
CGamut applyCoefficientToGamut(const CGamut &native, const Coefficient &c);
Coefficient computeCoefficientBetweenGamuts(const CGamut &source, const CGamut &target);
Coefficient multiplyCoefficients(const Coefficient &c, const Coefficient &k);
Coefficient computeRelativeCoefficient(const Coefficient &original, const Coefficient &wanted);
CGamut computeTargetGamut(const QMap<int, CGamut> &native, const CGamut &common);
