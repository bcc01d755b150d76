/*
 * Declares the calculations that lead from per-batch gamuts and coefficients to a colour
 * temperature, and from a wanted temperature back to coefficients, as free functions without state
 * of their own.
 */
#pragma once

#include "colourcoefficient.h"

#include <QMap>

// Colour temperature of the screen and result gamuts of the batches, from
// measured gamuts (measured) or from the default primaries.
constexpr int MinColourTemperature = 4000;
constexpr int MaxColourTemperature = 9500;

CGamut defaultPrimaries();

bool computeInitialColourTemperature(bool measured, const QMap<int, CGamut> &m,
                                     const QMap<int, Coefficient> &s,
                                     const QMap<int, Coefficient> &a, int &temperature);
// Zero luminances in the result tell that no white was reached.
CGamut computeGamutForColourTemperature(const CGamut &d, int temperature);
// A temperature outside the two limits above is refused; the limits themselves are allowed.
bool computeCoefficientsForColourTemperature(bool measured, const QMap<int, CGamut> &m,
                                             const QMap<int, Coefficient> &s,
                                             const QMap<int, Coefficient> &a, int temperature,
                                             QMap<int, Coefficient> &out);
bool computeBatchResultGamuts(bool measured, const QMap<int, CGamut> &m,
                              const QMap<int, Coefficient> &s, const QMap<int, Coefficient> &a,
                              QMap<int, CGamut> &out, CGamut &displayed);
