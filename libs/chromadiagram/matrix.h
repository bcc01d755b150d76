#pragma once

#include <cstddef>
#include <new>

// A dense rows x cols matrix in row-major order, zero-filled on creation.
// Matrices are handed around by pointer and never copied.
template <typename T>
class Matrix
{
public:
    Matrix(int rows, int cols) : m_row(rows), m_col(cols)
    {
        if (rows < 1 || cols < 1)
            throw std::bad_array_new_length();
        m_data = new T[static_cast<size_t>(rows) * static_cast<size_t>(cols)]();
    }
    ~Matrix() { delete[] m_data; }

    Matrix(const Matrix &) = delete;
    Matrix &operator=(const Matrix &) = delete;

    // Row r; index the result with the column. No bounds check.
    T *operator[](int r) { return m_data + static_cast<size_t>(r) * static_cast<size_t>(m_col); }
    const T *operator[](int r) const { return m_data + static_cast<size_t>(r) * static_cast<size_t>(m_col); }

    int getRow() const { return m_row; }
    int getCol() const { return m_col; }

private:
    int m_row;
    int m_col;
    T *m_data = nullptr;
};
