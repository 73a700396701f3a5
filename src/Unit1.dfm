object Form1: TForm1
  Left = 311
  Top = 118
  Width = 475
  Height = 293
  Caption = 'Form1'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'Tahoma'
  Font.Style = []
  Menu = TntMainMenu1
  OldCreateOrder = False
  PixelsPerInch = 96
  TextHeight = 14
  object Button1: TButton
    Left = 8
    Top = 8
    Width = 361
    Height = 25
    Caption = #54620#44544' English '#28450#23383' '#12354#12378#12414#12435#12364
    TabOrder = 0
  end
  object TntButton1: TTntButton
    Left = 8
    Top = 40
    Width = 361
    Height = 25
    Caption = #54620#44544' English '#28450#23383' '#12354#12378#12414#12435#12364
    TabOrder = 1
    Caption_UTF7 = '+1VyuAA English +byJbVw +MEIwWjB+MJMwTA'
  end
  object TntButton2: TTntButton
    Left = 8
    Top = 72
    Width = 361
    Height = 25
    Caption = #54620#44544' English '#28450#23383' '#12354#12378#12414#12435#12364
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Arial'
    Font.Style = []
    ParentFont = False
    TabOrder = 2
    Caption_UTF7 = '+1VyuAA English +byJbVw +MEIwWjB+MJMwTA'
  end
  object TntButton3: TTntButton
    Left = 8
    Top = 104
    Width = 361
    Height = 25
    Caption = #54620#44544' English '#28450#23383' '#12354#12378#12414#12435#12364
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'MS UI Gothic'
    Font.Style = []
    ParentFont = False
    TabOrder = 3
    Caption_UTF7 = '+1VyuAA English +byJbVw +MEIwWjB+MJMwTA'
  end
  object TntButton4: TTntButton
    Left = 8
    Top = 136
    Width = 361
    Height = 25
    Caption = #54620#44544' English '#28450#23383' '#12354#12378#12414#12435#12364
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    ParentFont = False
    TabOrder = 4
    Caption_UTF7 = '+1VyuAA English +byJbVw +MEIwWjB+MJMwTA'
  end
  object TntButton5: TTntButton
    Left = 8
    Top = 168
    Width = 361
    Height = 25
    Caption = #54620#44544' English '#28450#23383' '#12354#12378#12414#12435#12364
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = #44404#47548
    Font.Style = []
    ParentFont = False
    TabOrder = 5
    Caption_UTF7 = '+1VyuAA English +byJbVw +MEIwWjB+MJMwTA'
  end
  object TntMainMenu1: TTntMainMenu
    Left = 384
    Top = 8
  end
  object ThemeManager1: TThemeManager
    Left = 384
    Top = 40
  end
end
