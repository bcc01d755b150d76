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

CGamut computeCommonGamut(const QMap<int, CGamut> &gamuts);
// Fills result (keys already there are kept) with one clamped coefficient set
// per batch; false for fewer than two batches, unequal counts or, when
// measured, a degenerate measured gamut (a batch missing from the measured
// map is one).
bool computeBatchCoefficients(bool measured, bool hasReference, int reference,
                              const QMap<int, CGamut> &measuredGamuts,
                              const QMap<int, Coefficient> &inEffect, QMap<int, Coefficient> &result);
