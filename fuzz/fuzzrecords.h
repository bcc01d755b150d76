#pragma once

#include "serializer.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QVector>

// Record classes with one property of every stored value form, so that the
// readers' value codecs are all reached.
class FuzzRecord : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool Flag MEMBER m_flag)
    Q_PROPERTY(int Count MEMBER m_count)
    Q_PROPERTY(quint16 Small MEMBER m_small)
    Q_PROPERTY(qint64 Big MEMBER m_big)
    Q_PROPERTY(quint64 Huge MEMBER m_huge)
    Q_PROPERTY(double Ratio MEMBER m_ratio)
    Q_PROPERTY(float Gain MEMBER m_gain)
    Q_PROPERTY(QString Text MEMBER m_text)
    Q_PROPERTY(QColor Tint MEMBER m_tint)
    Q_PROPERTY(QDateTime Stamp MEMBER m_stamp)
    Q_PROPERTY(QByteArray Blob MEMBER m_blob)
    Q_PROPERTY(QList<int> Numbers MEMBER m_numbers)
    Q_PROPERTY(QVector<int> Indexes MEMBER m_indexes)
    Q_PROPERTY(QList<double> Weights MEMBER m_weights)
    Q_PROPERTY(QVector<double> Levels MEMBER m_levels)
    Q_PROPERTY(Mode Kind MEMBER m_kind)
    Q_PROPERTY(Options Choices READ choices WRITE setChoices)

public:
    enum Mode { Off, Slow, Fast };
    Q_ENUM(Mode)
    enum Option { OptionA = 1, OptionB = 2, OptionC = 4 };
    Q_DECLARE_FLAGS(Options, Option)
    Q_FLAG(Options)

    Options choices() const { return m_choices; }
    void setChoices(Options choices) { m_choices = choices; }

    bool m_flag = false;
    int m_count = 0;
    quint16 m_small = 0;
    qint64 m_big = 0;
    quint64 m_huge = 0;
    double m_ratio = 0;
    float m_gain = 0;
    QString m_text;
    QColor m_tint;
    QDateTime m_stamp;
    QByteArray m_blob;
    QList<int> m_numbers;
    QVector<int> m_indexes;
    QList<double> m_weights;
    QVector<double> m_levels;
    Mode m_kind = Off;
    Options m_choices;
};
Q_DECLARE_OPERATORS_FOR_FLAGS(FuzzRecord::Options)

class FuzzLabel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Caption MEMBER m_caption)
public:
    QString m_caption;
};

// Stored under a key that differs from its class name.
class FuzzKeyed : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("SerializerKey", "KeyedRecord")
    Q_PROPERTY(int Value MEMBER m_value)
public:
    int m_value = 0;
};

// The factory map of the three classes, under the keys the writer uses.
Serializer::ObjectFactory fuzzRecordFactory();
