#pragma once
// Pieces the diet editor's list dialogs share (the feed pickers, the nutrient tests grid):
// a list view whose rows are tapped, not selected or edited, and the fonts their painted
// rows use.

#include <QFont>

class QListView;
class QWidget;

namespace ralvenix::editorDieta {

// Uniform rows, no selection, no editing, no focus, no frame.
QListView* listaTocable(QWidget* padre);

QFont fuenteFila(const QFont& base, int pixeles, int peso = QFont::Normal);

}  // namespace ralvenix::editorDieta
