#pragma once
// The thirteen categories of the score sheet, numbered as their buttons cmdNbre(1..13): the six
// faces, then Brelan, Suite, Full, Carré, Quinx, Maxi and Mini. This is the only numbering of the
// categories in the program.
#include <array>

namespace quinx {

enum class Category { Un = 1, Deux, Trois, Quatre, Cinq, Six, Brelan, Suite, Full, Carre, Quinx, Maxi, Mini };

inline constexpr int kCategoryCount = 13;

inline constexpr std::array<Category, kCategoryCount> kCategories{
    Category::Un,    Category::Deux, Category::Trois, Category::Quatre, Category::Cinq, Category::Six, Category::Brelan,
    Category::Suite, Category::Full, Category::Carre, Category::Quinx,  Category::Maxi, Category::Mini};

// Number of the category's button, 1 to 13.
constexpr int number(Category c) { return int(c); }
// The category of a face 1 to 6.
constexpr Category faceCategory(int face) { return Category(face); }
// One of the six face categories, whose scores make the subtotal.
constexpr bool isUpper(Category c) { return number(c) <= 6; }
// The face a face category counts, 1 to 6.
constexpr int faceOf(Category c) { return number(c); }

} // namespace quinx
