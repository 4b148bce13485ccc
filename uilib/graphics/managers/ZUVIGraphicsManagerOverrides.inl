// The base's operations that every back-end implements, declared alike: included in the public part
// of each back-end's class body. What a back-end does its own way is said beside the include.
    CZUVIGraphicsManager* CreateOffScreenManager(const CZUVIRect& rect, CZUVIImage* pImage) override;
    void BindDC(CDC* pDC, const CRect& rect) override;
    void BindDCEx(CDC* pDC, BOOL doubleBuffering) override;
    BOOL BeginDraw() override;
    void EndDraw() override;
    void Clear(const CZUVIColor& color = CZUVIColor()) override;

    void DrawLine(const CZUVIPoint& from, const CZUVIPoint& to, CZUVIBrush& brush, double width = 1.,
                  const CZUVIStrokeStyle* pStyle = nullptr) override;
    void DrawLines(const CZUVIPointsArray& points, CZUVIBrush& brush, double width = 1.,
                   const CZUVIStrokeStyle* pStyle = nullptr) override;
    void DrawRectangle(const CZUVIRect& rect, CZUVIBrush& brush, double width = 1.,
                       const CZUVIStrokeStyle* pStyle = nullptr) override;
    void DrawScatter(const CZUVIPointsArray& points, CZUVIBrush& brush, double size = 1.,
                     const CZUVIStrokeStyle* pStyle = nullptr) override;
    void FillRectangle(const CZUVIRect& rect, CZUVIBrush& brush) override;
    void DrawRoundedRectangle(const CZUVIRoundedRect& rect, CZUVIBrush& brush, double width = 1.,
                              const CZUVIStrokeStyle* pStyle = nullptr) override;
    void FillRoundedRectangle(const CZUVIRoundedRect& rect, CZUVIBrush& brush) override;
    void DrawEllipse(const CZUVIEllipse& ellipse, CZUVIBrush& brush, double width = 1.,
                     const CZUVIStrokeStyle* pStyle = nullptr) override;
    void FillEllipse(const CZUVIEllipse& ellipse, CZUVIBrush& brush) override;
    void DrawArc(const CZUVIPoint& from, const CZUVIPoint& to, double radiusX, double radiusY, BOOL clockwise,
                 BOOL largeArc, CZUVIBrush& brush, double width = 1.,
                 const CZUVIStrokeStyle* pStyle = nullptr) override;
    void DrawArcEx(const CZUVIEllipse& ellipse, double startAngle, double finishAngle, BOOL clockwise,
                   CZUVIBrush& brush, double width = 1., const CZUVIStrokeStyle* pStyle = nullptr) override;
    void DrawGeometry(CZUVIGeometry& geometry, CZUVIBrush& brush, double width = 1.,
                      const CZUVIStrokeStyle* pStyle = nullptr) override;
    void FillGeometry(CZUVIGeometry& geometry, CZUVIBrush& brush) override;
    void DrawImage(CZUVIImage& image, const CZUVIPoint& point, const CZUVISize& size = CZUVISize(), double opacity = 1.,
                   int interpolation = InterpolationLinear, const CZUVIRect& sourceRect = CZUVIRect()) override;
    void DrawText(const CString& text, const CZUVIRect& rect, CZUVITextFormat& textFormat, CZUVIBrush& brush) override;
    CZUVISize GetTextSize(const CString& text, CZUVITextFormat& textFormat, double width = 0.,
                          BOOL ignoreTextRotation = FALSE) override;

    void SetClipArea(CZUVIGeometry& geometry, int combineMode = 1) override;
    void ReleaseClipArea() override;
    void BeginLayer(CZUVIGeometry& geometry, double opacity = 1.,
                    const CZUVITransformMatrix* pMaskTransform = nullptr) override;
    void BeginMaskLayer(CZUVIGeometry& geometry, CZUVIBrush& brush,
                        const CZUVITransformMatrix* pMaskTransform = nullptr) override;
    void EndLayer() override;

    void CombineGeometry(CZUVIGeometry& result, CZUVIGeometry& geometry1, CZUVIGeometry& geometry2,
                         int combineMode) override;
    CZUVIRect GetGeometryBoundingRect(CZUVIGeometry& geometry) override;
    LPVOID CreateGeometry(CZUVIGeometry& geometry) override;
    void DestroyGeometry(CZUVIGeometry& geometry) override;
    LPVOID CreateTextFormat(CZUVITextFormat& textFormat) override;
    void DestroyTextFormat(CZUVITextFormat& textFormat) override;
    LPVOID CreateBrush(CZUVIBrush& brush) override;
    void DestroyBrush(CZUVIBrush& brush) override;
    LPVOID CreateImage(CZUVIImage& image) override;
    void DestroyImage(CZUVIImage& image) override;
    CZUVISize GetImageSize(CZUVIImage& image) override;
    BOOL CopyImage(CZUVIImage& source, CZUVIImage& destination, const CZUVIRect& sourceRect = CZUVIRect()) override;

    BOOL IsTransformSupported() const override { return TRUE; }
    void GetTransform() override;
    BOOL SetTransform() override;
    void ResetTransform() override;
    void SetRotateTransform(double angle, const CZUVIPoint& centre) override;
    void SetScaleTransform(const CZUVISize& scale, const CZUVIPoint& centre) override;
    void SetTranslateTransform(const CZUVISize& offset) override;
    void MultiplyTransform(const CZUVITransformMatrix& matrix) override;
