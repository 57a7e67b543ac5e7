#pragma once
#include <QString>

class DisplayObject;
class PictureArea;
class TextLabel;

// The picture card of the course and event lists, drawn into a row: a white face with the
// picture area on top (16:9 of the card's width) and three text lines beside the start day and
// month below it; the picture and the border lines lie above the texts and the placeholder.
// What differs between the two lists is the Face.
class PictureCard {
public:
    struct Face {
        QString placeholder;       // the placeholder icon's asset
        bool placeholderInPicture; // centred in the picture area, or across the card 125 below its top
        QString day;
        QString month;
        QString name;              // cut with "..." to fit
        QString place;             // cut with "..." to fit
        QString third;             // wraps
        QString url;               // the picture
    };

    struct Parts {
        PictureArea* picture = nullptr;
        TextLabel* day_txt = nullptr;
        TextLabel* month_txt = nullptr;
        TextLabel* name_txt = nullptr;
        TextLabel* yer_txt = nullptr;
        TextLabel* third_txt = nullptr;
    };

    // Draws the card into the row and starts loading its picture.
    static Parts draw(DisplayObject* row, const Face& face);

    // The height of a row draw makes, its lower border line included, for a third line that
    // long: guessed from the faces' line heights, the third line's wrapping from its length.
    static qreal estimatedHeight(qsizetype thirdLength);

    // The card's width and picture height on this screen, in pixels.
    static qreal cardWidth();
    static qreal pictureHeight();
};
