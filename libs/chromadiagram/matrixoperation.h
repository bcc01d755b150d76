#pragma once

#include "chromadiagram_export.h"
#include "matrix.h"

#include <QList>

// Small dense-matrix arithmetic on Matrix<double>. Every matrix returned is
// new and belongs to the caller; the arguments are never changed.
//
// A size that does not fit the operation gives null (NaN for the
// determinant) and a warning; nothing is thrown.
class CHROMADIAGRAM_EXPORT MatrixOperation
{
public:
    MatrixOperation();
    ~MatrixOperation();

    MatrixOperation(const MatrixOperation &) = delete;
    MatrixOperation &operator=(const MatrixOperation &) = delete;

    Matrix<double> *Add(const Matrix<double> *a, const Matrix<double> *b);
    Matrix<double> *Sub(const Matrix<double> *a, const Matrix<double> *b);
    // op 0 adds, 1 subtracts, anything else gives zeros of the same size.
    Matrix<double> *OperationMatrix(const Matrix<double> *a, const Matrix<double> *b, int op);
    Matrix<double> *Negative(const Matrix<double> *a);
    Matrix<double> *Multiply(const Matrix<double> *a, const Matrix<double> *b);
    Matrix<double> *Multiply(const Matrix<double> *a, double x);
    Matrix<double> *GetTransportMartrix(const Matrix<double> *a);

    double GetDeterminantMartrix(const Matrix<double> *a);
    // Cofactor expansion along the first row; the minors stay in the list
    // until GetDeterminantMartrix or GetAdjointMartrix empties it.
    double GetValue(const Matrix<double> *a);
    // Gauss-Jordan; null for a singular (exact zero pivot) or non-square matrix.
    Matrix<double> *GetInverseMartrix(const Matrix<double> *a);
    Matrix<double> *GetAdjointMartrix(const Matrix<double> *a);

    // True for a square matrix; otherwise false, with the warning
    // "Parameter exception! The parameter supplied is not square!".
    bool CheckSquare(const Matrix<double> *a);

    int minorCount() const { return m_minors.size(); }

private:
    void clearMinors();

    QList<Matrix<double> *> m_minors;
};
