#pragma once
#include <QString>

// One job ad of a "joblist2" reply, its nine fields in reply order.
struct IlanRecord {
    QString id;
    QString tarih;
    QString firma;
    QString aciklama;
    QString alan;
    QString yetkili;
    QString telefon;
    QString mail;
    QString web;
};
