#pragma once

// What a numeric field of a stored record can mean, as a closed range:
// `record` names the record (its class or element name), `field` the field
// (its property or attribute). A stored value outside it is not taken.
struct FieldRange
{
    const char *record;
    const char *field;
    double lowest;
    double highest;
};
