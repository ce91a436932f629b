#pragma once

#include "engine/widgets/ImageWidget.h"

#include <QPointer>
#include <QQuickItem>

namespace Engine {

/// Draws an ImageWidget's texture, keeping its proportions.
class TextureView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::ImageWidget* widget READ GetWidget WRITE SetWidget NOTIFY widgetChanged)
    /// Fill the item and cut off what is over, instead of fitting inside it.
    Q_PROPERTY(bool crop MEMBER _crop NOTIFY cropChanged)

public:
    explicit TextureView(QQuickItem* parent = nullptr);

    ImageWidget* GetWidget() const { return _widget; }
    void SetWidget(ImageWidget* widget);

Q_SIGNALS:
    void widgetChanged();
    void cropChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    QPointer<ImageWidget> _widget;
    bool _crop = false;
    qint64 _uploadedKey = 0;
};

} // namespace Engine
