/*
 * Dense double-matrix arithmetic in which results go into newly allocated matrices. The
 * determinant comes from a recursive expansion, the inverse from row reduction with an identity
 * matrix carried alongside, and the adjoint from those two combined. The recursion parks its
 * minors in m_minors, the one piece of state the calls share, and its two callers here empty that
 * list once they hold the value. GetValue does no checking of its own, so its argument must
 * already be known to be square.
 */
#include "matrixoperation.h"

#include "chromadiagramlog.h"

#include <cmath>
#include <limits>
#include <utility>

MatrixOperation::MatrixOperation() = default;

MatrixOperation::~MatrixOperation()
{
    clearMinors();
}

void MatrixOperation::clearMinors()
{
    // qDeleteAll frees the matrices but leaves their pointers in the list, so the clear has to
    // follow or a later call would delete them twice.
    qDeleteAll(m_minors);
    m_minors.clear();
}

Matrix<double> *MatrixOperation::Add(const Matrix<double> *a, const Matrix<double> *b)
{
    return OperationMatrix(a, b, 0);
}

Matrix<double> *MatrixOperation::Sub(const Matrix<double> *a, const Matrix<double> *b)
{
    return OperationMatrix(a, b, 1);
}

Matrix<double> *MatrixOperation::OperationMatrix(const Matrix<double> *a, const Matrix<double> *b, int op)
{
    if (!a || !b || a->getRow() != b->getRow() || a->getCol() != b->getCol())
        return nullptr;
    auto *result = new Matrix<double>(a->getRow(), a->getCol());
    // The constructor has already zero-filled the result, so leaving here is enough for an unknown
    // op.
    if (op != 0 && op != 1)
        return result;
    for (int r = 0; r < a->getRow(); ++r) {
        for (int c = 0; c < a->getCol(); ++c)
            (*result)[r][c] = op == 0 ? (*a)[r][c] + (*b)[r][c] : (*a)[r][c] - (*b)[r][c];
    }
    return result;
}

Matrix<double> *MatrixOperation::Negative(const Matrix<double> *a)
{
    if (!a)
        return nullptr;
    auto *result = new Matrix<double>(a->getRow(), a->getCol());
    for (int r = 0; r < a->getRow(); ++r) {
        for (int c = 0; c < a->getCol(); ++c)
            (*result)[r][c] = -(*a)[r][c];
    }
    return result;
}

Matrix<double> *MatrixOperation::Multiply(const Matrix<double> *a, const Matrix<double> *b)
{
    // The inner sizes must agree: 2x3 times 3x4 gives 2x4, while 2x3 times 2x3 gives null.
    if (!a || !b || a->getCol() != b->getRow())
        return nullptr;
    auto *result = new Matrix<double>(a->getRow(), b->getCol());
    for (int i = 0; i < a->getRow(); ++i) {
        for (int j = 0; j < b->getCol(); ++j) {
            double sum = 0.0;
            for (int k = 0; k < a->getCol(); ++k)
                sum += (*a)[i][k] * (*b)[k][j];
            (*result)[i][j] = sum;
        }
    }
    return result;
}

Matrix<double> *MatrixOperation::Multiply(const Matrix<double> *a, double x)
{
    if (!a)
        return nullptr;
    auto *result = new Matrix<double>(a->getRow(), a->getCol());
    for (int r = 0; r < a->getRow(); ++r) {
        for (int c = 0; c < a->getCol(); ++c)
            (*result)[r][c] = (*a)[r][c] * x;
    }
    return result;
}

Matrix<double> *MatrixOperation::GetTransportMartrix(const Matrix<double> *a)
{
    if (!a)
        return nullptr;
    auto *result = new Matrix<double>(a->getCol(), a->getRow());
    for (int i = 0; i < a->getCol(); ++i) {
        for (int j = 0; j < a->getRow(); ++j)
            (*result)[i][j] = (*a)[j][i];
    }
    return result;
}

bool MatrixOperation::CheckSquare(const Matrix<double> *a)
{
    if (a && a->getRow() == a->getCol())
        return true;
    // A null pointer ends up here too, so callers can read the size after this check without a
    // null test of their own.
    qCWarning(lcChromaDiagram) << "Parameter exception! The parameter supplied is not square!";
    return false;
}

double MatrixOperation::GetDeterminantMartrix(const Matrix<double> *a)
{
    if (!CheckSquare(a))
        return std::numeric_limits<double>::quiet_NaN();
    const double value = GetValue(a);
    clearMinors();
    return value;
}

// For rows (1, 2) and (3, 4) the minors are 4 and 3, so the sum is 1*4 - 2*3 = -2. Work and memory
// grow with the factorial of n, as the minors of each level are kept: a 3x3 matrix already leaves
// 3 + 6 = 9 in the list.
double MatrixOperation::GetValue(const Matrix<double> *a)
{
    const int n = a->getRow();
    if (n == 1)
        return (*a)[0][0];
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        auto *minor = new Matrix<double>(n - 1, n - 1);
        for (int c = 0; c < n - 1; ++c) {
            // Skips column i: with n = 3 and i = 1, columns 0 and 1 of the minor read columns 0
            // and 2 of a.
            const int source = c < i ? c : c + 1;
            for (int r = 1; r < n; ++r)
                (*minor)[r - 1][c] = (*a)[r][source];
        }
        // From here the list owns the minor, and clearMinors() frees it.
        m_minors.append(minor);
        const double sign = (i % 2 == 0) ? 1.0 : -1.0;
        sum += sign * (*a)[0][i] * GetValue(minor);
    }
    return sum;
}

Matrix<double> *MatrixOperation::GetInverseMartrix(const Matrix<double> *a)
{
    if (!CheckSquare(a))
        return nullptr;
    const int n = a->getRow();
    // The reduction runs on a copy, because a must stay unchanged.
    Matrix<double> work(n, n);
    auto *inverse = new Matrix<double>(n, n);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c)
            work[r][c] = (*a)[r][c];
        (*inverse)[r][r] = 1.0;
    }
    for (int j = 0; j < n; ++j) {
        // The first non-zero entry is the pivot (a NaN counts as non-zero).
        int k = j;
        while (k < n && work[k][j] == 0.0)
            ++k;
        // No row from j down has an entry in this column, so the matrix is singular; the
        // half-built inverse is freed before leaving.
        if (k == n) {
            delete inverse;
            return nullptr;
        }
        // Both matrices get the same row steps throughout. That is what turns the identity into
        // the inverse while work turns into the identity.
        if (k != j) {
            for (int c = 0; c < n; ++c) {
                std::swap(work[j][c], work[k][c]);
                std::swap((*inverse)[j][c], (*inverse)[k][c]);
            }
        }
        // Read before the loop, which overwrites work[j][j] with 1 at c == j; the later columns
        // would otherwise be divided by 1.
        const double pivot = work[j][j];
        for (int c = 0; c < n; ++c) {
            work[j][c] /= pivot;
            (*inverse)[j][c] /= pivot;
        }
        for (int l = 0; l < n; ++l) {
            if (l == j)
                continue;
            // Taken before the loop for the same reason: work[l][j] becomes 0 at c == j while the
            // other columns still need the old factor.
            const double h = work[l][j] / work[j][j];
            for (int c = 0; c < n; ++c) {
                work[l][c] -= h * work[j][c];
                (*inverse)[l][c] -= h * (*inverse)[j][c];
            }
        }
    }
    return inverse;
}

Matrix<double> *MatrixOperation::GetAdjointMartrix(const Matrix<double> *a)
{
    if (!CheckSquare(a))
        return nullptr;
    const double determinant = GetValue(a);
    clearMinors();
    // The adjoint is the inverse times the determinant. Rows (1, 2) and (3, 4) have determinant -2
    // and inverse (-2, 1), (1.5, -0.5), which gives (4, -2), (-3, 1). A singular matrix has no
    // inverse to scale and yields null.
    Matrix<double> *inverse = GetInverseMartrix(a);
    if (!inverse)
        return nullptr;
    Matrix<double> *adjoint = Multiply(inverse, determinant);
    delete inverse;
    return adjoint;
}
