#pragma once
class LayoutWindow {};
