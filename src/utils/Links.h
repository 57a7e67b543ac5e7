#pragma once
#include <QString>

// The links that rows and contact rows hand to the phone, opened outside the app. Nothing in a
// text is changed, trimmed or encoded beyond the prefixes named here.
class Links {
public:
    // Hands the link to the system; an empty one opens nothing.
    static void open(const QString& link);

    // "tel:" and the number; with withTrunkZero a number that does not begin with "0" gets one.
    static QString phone(const QString& number, bool withTrunkZero);
    static QString mail(const QString& address);
    // The address as it is when it holds "http" anywhere (case-sensitive), else behind "http://".
    static QString web(const QString& address);
};
