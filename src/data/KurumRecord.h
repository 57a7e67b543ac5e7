#pragma once
#include <QString>

// One partner institution of a "foundations" reply, its eight fields in reply order, as received.
struct KurumRecord {
    QString kurum;     // name
    QString indirim;   // the agreement or discount text
    QString adres;
    QString web;
    QString telefon;
    QString fax;
    QString yetkili;   // contact person
    QString mail;
};
