#pragma once
#include "data/HesapBirimTablosu.h"
#include "screens/HesapSayfa.h"
#include <optional>

// A unit converter of the calculator hub; the hub keeps one per quantity and opens each with the
// key of its quantity, which picks the unit table. The member types an amount and picks the "from"
// and "to" units; "Çevir" asks the service to convert, and when the service cannot be reached
// the device converts from the same factors. The unit choices live in Hesap_db for the run.
class HesapAlan : public HesapSayfa {
    Q_OBJECT
public:
    HesapAlan();

    // Opens the page for that quantity: the amount "1", the quantity's units, no result, "Çevir"
    // active. It converts nothing.
    void initialize(const QString& key);
    void initialize() override { initialize(hesapTuru); }
    // Closes an open picker, then hides the amount field and the page.
    void disposeTemporarily() override;

    // The key the page was last opened with.
    QString hesapTuru;

    bool cevirActive() const { return m_cevirActive; }
    NativeTextField* amountField() const { return m_amount; }
    QString fromText() const;
    QString toText() const;
    QString resultText() const;
    bool resultShown() const;

    // The device's own conversion: from / to x amount, the texts read as numbers (an empty amount
    // is 0), written as the app writes computed numbers.
    static QString localResult(const QString& fromFactor, const QString& toFactor, const QString& amount);

protected:
    void drawGame() override;

private:
    std::optional<HesapBirimTablosu> table() const;
    // Active at full opacity, inactive at half; only the button's fill changes, its label stays.
    void setCevirActive(bool active);
    void chooseUnit(bool from);
    // Writes both units' names into their boxes, and converts when asked to.
    void updateData(bool convert);
    void cevir();
    void hesapSonuc(const QString& text);

    NativeTextField* m_amount = nullptr;
    Blok m_miktar;
    Blok m_birim;
    Blok m_cbirim;
    Blok m_sonuc;
    DisplayObject* m_cevir = nullptr;
    QRectF m_cevirRect;
    bool m_cevirActive = true;
};
