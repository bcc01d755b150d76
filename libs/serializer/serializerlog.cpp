/*
 * Defines the serializer's logging category, with debug messages off by default.
 */
#include "serializerlog.h"

Q_LOGGING_CATEGORY(lcSerializer, "orvanta.serializer", QtInfoMsg)
