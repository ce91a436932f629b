pragma Singleton
import QtQuick

/// Every colour, size and font of the app.
QtObject {
    id: theme

    /// A phone rather than a tablet. The window sets it.
    property bool compact: false

    readonly property Scheme light: Scheme {
        background: "#F1F4F8"
        card: "#FFFFFF"
        sheet: "#FFFFFF"
        field: "#EBEFF5"
        selected: "#E6F1FD"
        pressed: "#1F101C2C"
        scrim: "#8C0B121C"
        divider: "#DDE3EB"
        outline: "#7C8A9C"
        text: "#101C2C"
        secondaryText: "#526173"
        accent: "#0862C4"
        success: "#1B7430"
        warning: "#955400"
        danger: "#C4212B"
        accentFill: "#096DD9"
        dangerFill: "#D12730"
        textOnFill: "#FFFFFF"
        successTint: "#E4F5E7"
        warningTint: "#FFF2DA"
        dangerTint: "#FDEBEB"
    }
    /// Its cards let the 3D view through, and are dense enough for text even over white points.
    readonly property Scheme dark: Scheme {
        background: "#0B1018"
        card: "#DB121A26"
        sheet: "#18212E"
        field: "#1AFFFFFF"
        selected: "#3D2B8CF5"
        pressed: "#2EFFFFFF"
        scrim: "#99000000"
        divider: "#24FFFFFF"
        outline: "#8593A6"
        text: "#F4F7FB"
        secondaryText: "#B7C2D0"
        accent: "#7DBBFF"
        success: "#6FD785"
        warning: "#FFC452"
        danger: "#FF9A96"
        accentFill: "#096DD9"
        dangerFill: "#D12730"
        textOnFill: "#FFFFFF"
        successTint: "#2952C41A"
        warningTint: "#29FAAD14"
        dangerTint: "#29FF4D4F"
    }
    /// For the scan screen's read-outs, whose fixed blue and red reach 4.5:1 only on what is all but black.
    readonly property color readoutGround: "#F505080D"
    readonly property color clear: "transparent"

    readonly property int touch: compact ? 48 : 56
    readonly property int headerHeight: compact ? 56 : 80
    readonly property int rowHeight: compact ? 56 : 68
    readonly property int smallIcon: compact ? 18 : 20
    readonly property int icon: compact ? 24 : 28
    readonly property int largeIcon: compact ? 40 : 56
    readonly property int smallGap: 4
    readonly property int gap: compact ? 8 : 12
    readonly property int padding: compact ? 14 : 20
    readonly property int margin: compact ? 16 : 32
    readonly property int radius: compact ? 10 : 12
    readonly property int cardRadius: compact ? 14 : 18
    readonly property int dialogWidth: compact ? 460 : 540
    readonly property int wideDialogWidth: compact ? 640 : 760
    readonly property int panelWidth: compact ? 440 : 560
    readonly property real disabledOpacity: 0.4

    /// Milliseconds.
    readonly property int quick: 110
    readonly property int transition: 180

    /// Chinese, Japanese and Korean draw the same characters differently, so each has its own cut.
    readonly property string family: {
        const language = Qt.uiLanguage;
        if (language.startsWith("zh"))
            return /TW|Hant/.test(language) ? "Noto Sans CJK TC" : "Noto Sans CJK SC";
        if (language.startsWith("ja"))
            return "Noto Sans CJK JP";
        return language.startsWith("ko") ? "Noto Sans CJK KR" : "Noto Sans";
    }
    readonly property font displayFont: typeface(26, 38, true)
    readonly property font titleFont: typeface(19, 24, true)
    readonly property font headingFont: typeface(16, 19, true)
    readonly property font bodyFont: typeface(15, 17, false)
    readonly property font strongFont: typeface(15, 17, true)
    readonly property font captionFont: typeface(13, 14, false)
    readonly property font strongCaptionFont: typeface(13, 14, true)
    readonly property int smallestText: 11

    /// The scheme under `item`: the `surface` of the nearest item, itself or above, that declares one.
    function of(item) {
        while (item && !item.surface)
            item = item.parent;
        return item ? item.surface : theme.light;
    }

    /// The text colour that reads on `ground`, a colour that is not the theme's.
    function inkOn(ground) {
        const luminance = 0.2126 * ground.r ** 2.2 + 0.7152 * ground.g ** 2.2 + 0.0722 * ground.b ** 2.2;
        return luminance > 0.2 ? theme.light.text : theme.light.textOnFill;
    }

    function typeface(compactSize, size, bold) {
        return Qt.font({
                "family": theme.family,
                "pixelSize": theme.compact ? compactSize : size,
                "bold": bold
            });
    }
}
