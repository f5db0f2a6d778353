#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <cstddef>

#include "Unit1.h"

namespace petlyashka {

namespace {

// Workaround(menu-item-description, Qt 6.4.2; 6.8.2 too): Qt's menu items tell no description.
// Qt's menu items tell a screen reader no description, so an item that has one
// carries it in this property and gets an accessible interface of its own.
constexpr const char* kDescription = "petlyashkaAccessibleDescription";

// A command in a drop-down list that reads out a description as well. Its
// caption carries no access-key marker, so the caption is its name as it is.
class DescribedMenuItem final : public QAccessibleObject, public QAccessibleActionInterface {
 public:
  explicit DescribedMenuItem(QAction* action) : QAccessibleObject(action) {}

  static QAccessibleInterface* Create(const QString& /*className*/, QObject* object) {
    auto* action = qobject_cast<QAction*>(object);
    if (action == nullptr || !action->property(kDescription).isValid()) {
      return nullptr;
    }
    return new DescribedMenuItem(action);
  }

  [[nodiscard]] QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(Menu());
  }
  [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  [[nodiscard]] int childCount() const override { return 0; }
  [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override {
    return -1;
  }
  [[nodiscard]] QAccessible::Role role() const override { return QAccessible::MenuItem; }

  [[nodiscard]] QString text(QAccessible::Text kind) const override {
    switch (kind) {
      case QAccessible::Name:
        return Action()->text();
      case QAccessible::Description:
        return Action()->property(kDescription).toString();
      default:
        return {};
    }
  }

  // As Qt's own menu items report themselves.
  [[nodiscard]] QAccessible::State state() const override {
    QAccessible::State state;
    const QMenu* menu = Menu();
    state.invisible = menu == nullptr || !menu->isVisible() || !Action()->isVisible();
    state.focused = menu != nullptr && menu->activeAction() == Action();
    state.disabled = !Action()->isEnabled();
    return state;
  }

  [[nodiscard]] QRect rect() const override {
    const QMenu* menu = Menu();
    if (menu == nullptr) {
      return {};
    }
    return menu->actionGeometry(Action()).translated(menu->mapToGlobal(QPoint(0, 0)));
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) {
      return static_cast<QAccessibleActionInterface*>(this);
    }
    return nullptr;
  }

  [[nodiscard]] QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name == pressAction() && Action()->isEnabled()) {
      Action()->trigger();
    }
  }
  [[nodiscard]] QStringList keyBindingsForAction(const QString& /*name*/) const override {
    return {};
  }

 private:
  [[nodiscard]] QAction* Action() const { return static_cast<QAction*>(object()); }

  // The drop-down list that shows the item.
  [[nodiscard]] QMenu* Menu() const {
    for (QObject* shown_on : Action()->associatedObjects()) {
      if (auto* menu = qobject_cast<QMenu*>(shown_on)) {
        return menu;
      }
    }
    return nullptr;
  }
};

}  // namespace

void DescribeForScreenReaders(TForm1& form, std::span<const int, 5> levelIntervals) {
  QAccessible::installFactory(&DescribedMenuItem::Create);

  form.MainMenu1->setAccessibleName(QStringLiteral("Главное меню"));
  // The drop-down list is named after the item that opens it.
  form.N2->setAccessibleName(form.N2->title());
  QWidget* field = form.centralWidget();
  field->setAccessibleName(QStringLiteral("Игровое поле"));
  field->setAccessibleDescription(
      QStringLiteral("Червяк и еда на зелёном поле; стрелки поворачивают червяка"));

  for (std::size_t i = 0; i < levelIntervals.size(); ++i) {
    form.LevelItem(static_cast<int>(i) + 1)
        ->setProperty(kDescription, QStringLiteral("%1 мс").arg(levelIntervals[i]));
  }
}

void AnnounceScore(TForm1& form) {
  if (!QAccessible::isActive()) {
    return;
  }
  // The event names the score item as the menu bar's child: that is how Qt's
  // accessibility bridge knows the item, and it reads the name from there.
  QAccessibleEvent event(form.MainMenu1, QAccessible::NameChanged);
  event.setChild(static_cast<int>(form.MainMenu1->actions().indexOf(form.N01)));
  QAccessible::updateAccessibility(&event);
}

}  // namespace petlyashka
