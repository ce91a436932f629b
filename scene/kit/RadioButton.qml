import QtQuick
import Quorvel

CheckBox {
    round: true
    Accessible.role: Accessible.RadioButton
}
