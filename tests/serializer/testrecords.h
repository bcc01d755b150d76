#pragma once

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QVector>

// Records with one property of every stored type.
class Sample : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool Flag MEMBER m_flag)
    Q_PROPERTY(int Count MEMBER m_count)
    Q_PROPERTY(quint16 Small MEMBER m_small)
    Q_PROPERTY(qint64 Big MEMBER m_big)
    Q_PROPERTY(double Ratio MEMBER m_ratio)
    Q_PROPERTY(float Gain MEMBER m_gain)
    Q_PROPERTY(QString Text MEMBER m_text)
    Q_PROPERTY(QColor Tint MEMBER m_tint)
    Q_PROPERTY(QDateTime Stamp MEMBER m_stamp)
    Q_PROPERTY(QByteArray Blob MEMBER m_blob)
    Q_PROPERTY(QList<int> Numbers MEMBER m_numbers)
    Q_PROPERTY(QVector<double> Levels MEMBER m_levels)
    Q_PROPERTY(Mode Kind MEMBER m_kind)
    Q_PROPERTY(Options Choices READ choices WRITE setChoices)
    Q_PROPERTY(int Computed READ computed)

public:
    enum Mode { Off, Slow, Fast };
    Q_ENUM(Mode)
    enum Option { OptionA = 1, OptionB = 2, OptionC = 4 };
    Q_DECLARE_FLAGS(Options, Option)
    Q_FLAG(Options)

    // Read for every stored record, also those with extreme counts.
    int computed() const { return int(unsigned(m_count) * 2u); }
    Options choices() const { return m_choices; }
    void setChoices(Options choices) { m_choices = choices; }

    bool m_flag = false;
    int m_count = 0;
    quint16 m_small = 0;
    qint64 m_big = 0;
    double m_ratio = 0;
    float m_gain = 0;
    QString m_text;
    QColor m_tint;
    QDateTime m_stamp;
    QByteArray m_blob;
    QList<int> m_numbers;
    QVector<double> m_levels;
    Mode m_kind = Off;
    Options m_choices;
};
Q_DECLARE_OPERATORS_FOR_FLAGS(Sample::Options)

class Label : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Caption MEMBER m_caption)
public:
    QString m_caption;
};

// Stored under a key that differs from its class name.
class Keyed : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("SerializerKey", "KeyedRecord")
    Q_PROPERTY(int Value MEMBER m_value)
public:
    int m_value = 0;
};

// A child named like a property of its parent cannot be told apart.
class Clashing : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Label MEMBER m_label)
public:
    int m_label = 0;
};

// Declares a property of its base's name again, with another type: files
// name the subclass's.
class Shadowing : public Sample
{
    Q_OBJECT
    Q_PROPERTY(QString Count MEMBER m_countText)
public:
    QString m_countText;
};
