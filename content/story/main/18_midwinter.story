@Episode 18 number=15

- bg=hall music=HEARTH: On the longest night of the year, Bram came to the foot of the stair, looked sadly at the muffled bell, and took a breath. | 一年里最长的那个夜晚，布拉姆走到楼梯口，难过地看了一眼裹着被子的钟，深吸一口气。
bram shout: DINNER. | 开饭。
- fade bg=kitchen: There was a pie shaped like the Vault. It leaned. He swore that was the oven. | 桌上有个做成微光阁形状的馅饼。是歪的。他发誓那得怪烤箱。
odile 2: By custom, each keeper now reports one thing found this year. Not by the tide. Personally. | 依照惯例，每位守护人要汇报今年找到的一样东西。不算潮水送来的，要自己找到的。
teo laugh: Eleven ways not to do things! And my other eyebrow's coming back. | 十一种行不通的办法！还有，我另一边的眉毛长回来了。
posy smile: Fourteen hours' sleep. I'd no idea. Does everyone know about it? | 十四个钟头的觉。我以前都不知道有这种好事。你们都知道吗？
suyin smile: A place on the stairs where it's warm at three o'clock. I'm not saying which. | 楼梯上有一级，下午三点是暖的。哪一级我不说。
bram: Nutmeg. In the fish. | 肉豆蔻。放鱼里。
odile closed: I have found that a person may hum and still be accurate. {0}? | 我发现，一个人可以一边哼歌，一边不出差错。{0}，你呢？
-: I had been to a lot of staff parties, and had a remark that I used. I opened my mouth, and the chair wobbled. | 我参加过不少员工聚餐，有一句现成的客套话。我刚张嘴，椅子就晃了一下。
* bram+15: A mug with my name on it. | 一只刻着我名字的杯子。
  bram evade: Onions. | 洋葱。
  posy wry: There's no onions out, Bram. | 桌上没有洋葱，布拉姆。
* suyin+15: What's underneath the waves. | 海浪底下的声音。
  suyin smile notes: You'll hear it everywhere now. In baths. I'm sorry. I'm not sorry. | 以后你到哪儿都听得见了，泡澡时也是。对不起。其实我一点也不抱歉。
* teo+15: Three hundred and six socks. | 三百零六只袜子。
  teo laugh twinkle: Cited! In a speech! I'm in the literature! | 被引用了！在正式发言里！我进文献了！
* all+10 video: Five people. I'll take my time over it. | 五个人。容我慢慢说。
  -: I went round the table and said one true thing about each. The pie got cold, and nobody mentioned it. | 我绕着桌子，给每个人说了一句真心话。馅饼凉了，谁也没提。
-: Then came the presents. Mine was from all of them. It was small and flat, and I assumed it was a handkerchief. | 接着是拆礼物。给我的那份是大家合送的，又小又扁，我以为是手绢。
- sound=Paper music=GLIMMER clear: It was a brass hook. | 是一只黄铜挂钩。
teo smile: I cast it, Bram polished it, Posy did the bag, Odile authorised it, and Suyin had the idea in her sleep. | 我铸的，布拉姆擦的，袋子是波茜缝的，奥黛尔批准的，主意是素音做梦想出来的。
suyin: It's for the loft. To hang your suitcase on. It only holds them if they're empty. | 是钉在顶棚上挂箱子用的。只有空箱子才挂得住。
odile evade: There is no implication. The post ends in March. It is merely that the post could be made not to. | 并无任何暗示。任期到三月为止。只不过，这个期限也并非不能取消。
-: I thought of the ferry ticket, upstairs, between two shirts. | 我想起楼上那张船票，就夹在两件衬衫中间。
me: It's a very good hook. | 这钩子真好。
-: It was true, so the chair let it go. | 这是实话，所以椅子没跟我计较。
teo 2 music=CAPER: Dancing! I've got the piano nearly dry! It only has the wet notes missing! | 跳舞！钢琴我差不多烘干了！只有湿的那几个音不响！
- fade bg=stacks: We pushed back the desk and danced between the shelves, with ninety thousand lost things for candles. | 我们把桌子推到一边，在架子之间跳起舞来，九万件失物就是我们的蜡烛。
-: Teo played a waltz with gaps in it. Bram turned the pages, although there weren't any. That left three. | 泰奥弹着一支缺了几个音的圆舞曲。布拉姆在一旁翻谱，虽然并没有谱。这样就还剩三位。
* posy+15: Dance with Posy. | 请波茜跳舞。
  posy laugh 2: Mind the pins! Left, left, your other left! Oh, you dance like you sew! | 当心别针！左，左，另一个左！哎哟，你跳舞跟你缝东西一个样！
* odile+10: Ask Odile. | 请奥黛尔跳舞。
  odile smile: I know one dance. It has forty-eight steps, and I shall be counting aloud. | 我只会一支舞。共四十八步，我会数出声来。
* suyin+10: Sway in the corner with Suyin. | 陪素音在角落里轻轻摇。
  suyin closed: I used to be the one who sang, at parties. No, don't ask. Just keep being a boat. | 从前这种时候，唱歌的人是我。别，别问。你继续当一条船就好。
- show=lodger music=GLIMMER: Late on, I saw the Lodger in the doorway. Its foot was tapping a little ahead of the tune. | 夜深时，我看见房客站在门口，脚打着拍子，总比曲子快那么一点。
-: It turned to look at the piano a moment before the lid fell on Teo's fingers. It was already laughing. | 琴盖砸到泰奥手指的前一刻，它就转头看向了钢琴，而且已经在笑了。
- suspect: It was like watching someone read their favourite page. | 那样子，就像一个人在重读自己最喜欢的那一页。
- fade bg=attic reward=2005: I put the hook on the windowsill. I didn't put it up. But I didn't pack it, either. | 我把挂钩放在窗台上。我没有把它钉起来，可也没有把它收进箱子。
