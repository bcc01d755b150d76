/*
 * Brings a column sum of the matrix towards a wanted sum by trial steps.
 * computeWhiteBalanceError() measures the errors and resets the state; each later call for a
 * column either keeps or takes back the previous step and then tries the next one, until it
 * returns false.
 */
#include "whitebalancestep.h"

#include <cstdlib>

namespace {

// Progress of one column: the sum of the steps kept so far and the matrix row being stepped.
struct ColumnState
{
    int accumulated = 0;
    int row = 0;
};

ColumnState s_state[3];

// Small (off-diagonal) and large (diagonal) step for an error.
void stepSizes(int e, int &small, int &large)
{
    const int a = std::abs(e);
    if (a == 0) {
        small = large = 0;
    } else if (a <= 5) {
        small = 1;
        large = 1;
    } else if (a <= 10) {
        small = 1;
        large = 2;
    } else if (a <= 15) {
        small = 1;
        large = 3;
    } else if (a <= 20) {
        small = 2;
        large = 4;
    } else if (a <= 25) {
        small = 2;
        large = 5;
    } else {
        small = 2;
        large = 6;
    }
    // Steps carry the sign of the error: -12 gives small -1 and large -3.
    if (e < 0) {
        small = -small;
        large = -large;
    }
}

bool allInRange(const Coefficient &c)
{
    for (int i = 0; i < 9; ++i)
        if (c.at(i) < 0 || c.at(i) > CoefficientOne)
            return false;
    return true;
}

// Pass the same errors for the whole run, since undoing a step recomputes its size from them. With
// an error of 7 in column 0 the kept steps are 2, 2, 2 on the diagonal, then 1 in row 1, and the
// next call returns false.
bool stepColumn(int column, const BalanceError &errors, bool keep, Coefficient &c, int &row)
{
    const int e = errors.error[column];
    ColumnState &st = s_state[column];
    if (e == 0 || st.row > 2)
        return false;
    int small = 0, large = 0;
    stepSizes(e, small, large);
    auto step = [&](int r) { return r == column ? large : small; };
    auto element = [&](int r) -> int & { return c.at(r * 3 + column); };

    bool moveOn = true;
    if (keep) {
        const int k = st.row;
        if (std::abs(st.accumulated + step(k)) <= std::abs(e)) {
            element(k) += step(k);
            st.accumulated += step(k);
            row = k;
            moveOn = false;
        }
    } else {
        const int k = st.row;
        // Takes back the last step of the current row, so the first call after a reset must pass
        // keep as true.
        element(k) -= step(k);
        st.accumulated -= step(k);
    }
    if (moveOn) {
        ++st.row;
        if (std::abs(st.accumulated) >= std::abs(e) || st.row > 2)
            return false;
        element(st.row) += step(st.row);
        st.accumulated += step(st.row);
        row = st.row;
    }
    if (allInRange(c))
        return true;
    // The step left the range: undo it and go on with the next row. Each such call advances the
    // row, so this ends after row 2.
    return stepColumn(column, errors, false, c, row);
}

int columnSum(const Coefficient &c, int column)
{
    return c.at(column) + c.at(3 + column) + c.at(6 + column);
}

} // namespace

BalanceError computeWhiteBalanceError(const Coefficient &working, const Coefficient &wanted)
{
    BalanceError errors;
    for (int i = 0; i < 3; ++i) {
        errors.error[i] = columnSum(wanted, i) - columnSum(working, i);
        s_state[i] = ColumnState();
    }
    return errors;
}

bool stepRedBalance(const BalanceError &errors, bool keep, Coefficient &c, int &row)
{
    return stepColumn(0, errors, keep, c, row);
}

bool stepGreenBalance(const BalanceError &errors, bool keep, Coefficient &c, int &row)
{
    return stepColumn(1, errors, keep, c, row);
}

bool stepBlueBalance(const BalanceError &errors, bool keep, Coefficient &c, int &row)
{
    return stepColumn(2, errors, keep, c, row);
}
