#pragma once

#include "engine/widgets/Widget.h"

#include <QImage>
#include <QRectF>

namespace Engine {

/// Shows a sprite, which is one of the scene's icons by name, or a texture, which is a picture made at run time.
class ImageWidget : public Engine::Widget {
    Q_OBJECT
    SCENE_TYPE
    Q_PROPERTY(QString sprite READ Sprite NOTIFY spriteChanged)
    Q_PROPERTY(bool hasTexture READ HasTexture NOTIFY textureChanged)
    Q_PROPERTY(float rotation READ Rotation NOTIFY rotationChanged)

public:
    const QString& Sprite() const { return _sprite; }
    void SetSprite(const QString& sprite) { Change(_sprite, sprite, &ImageWidget::spriteChanged); }

    bool HasTexture() const { return !_texture.isNull(); }
    const QImage& Texture() const { return _texture; }
    void SetTexture(QImage texture);

    /// The part of the texture that is shown, from 0 to 1. A negative width mirrors it.
    QRectF UvRect() const { return _uvRect; }
    void SetUvRect(const QRectF& rect) { Change(_uvRect, rect, &ImageWidget::uvRectChanged); }

    /// Degrees, counter-clockwise.
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees) { Change(_rotation, degrees, &ImageWidget::rotationChanged); }

Q_SIGNALS:
    void spriteChanged();
    void textureChanged();
    void uvRectChanged();
    void rotationChanged();

private:
    QString _sprite;
    QImage _texture;
    QRectF _uvRect{0, 0, 1, 1};
    float _rotation = 0;
};

} // namespace Engine
