#pragma once
#include "net/service/PhpData.h"
#include "screens/HesapSayfa.h"
#include <QStringList>
#include <array>

// A reinforcement calculator of the calculator hub: three related quantities, of which the member
// fills two and leaves one empty ("0" or nothing); "Hesapla" asks the service for the missing one,
// which is written into the empty field and into the result line. HesapGDT and HesapPKDA are this
// page with their own fields, checks and result.
class HesapDonati : public HesapSayfa {
    Q_OBJECT
public:
    // What one of the two pages is.
    struct Kind {
        // The service's request for the three fields' texts, in field order.
        PhpData::Pairs (*request)(const QString&, const QString&, const QString&) = nullptr;
        std::array<QString, 3> labels;
        std::array<QString, 3> restricts;    // the characters each field takes when typed
        std::array<QString, 3> units;
        QString firstFieldMessage;           // the first field is no number
        QString thirdFieldMessage;           // the third is no number; empty when it takes digits only
        qreal resultBoxHeight = 0;           // design pixels; 0: two value lines
        bool barCount = false;               // the result adds the bars in 100 of width
    };

    explicit HesapDonati(const QString& name, Kind kind);

    // Three fields at "0", no result.
    void initialize() override;

    NativeTextField* field(int index) const { return m_fields.at(size_t(index)); }
    QString resultText() const;
    bool resultShown() const;

    // The two checks of a text: empty is "0" or nothing; a filled text must read as a decimal.
    static bool isEmptyValue(const QString& text);

protected:
    void drawGame() override;

private:
    void cevir();
    void hesapService(const QStringList& values);
    void hesapSonuc(const QString& reply);

    Kind m_kind;
    std::array<NativeTextField*, 3> m_fields{};
    std::array<Blok, 3> m_blocks;
    Blok m_sonuc;
};
