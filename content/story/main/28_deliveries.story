@Episode 28 number=23

- bg=causeway music=CAPER rush: The Mark Fourteen was eleven wheelbarrows and a sail. It had no brakes, but it had Bram. | 第十四型是十一辆手推车加一面帆。它没有刹车，但它有布拉姆。
-: We ran it on every low tide, day and night. We gave back a glass eye, a christening cup and the piano. | 每逢退潮我们就跑一趟，不分昼夜。我们送还了一只玻璃义眼、一只洗礼杯，还有那架钢琴。
tam notes: I've had a word with the other posties. Anything for foreign parts, stick a label on. We're calling it "misdirected". | 我跟别处的邮差都打过招呼了。要寄外地的，贴张标签就行。我们管这叫“误投改寄”。
- clear: Things went off by mail boat and milk train. If the owner was dead, we found a grandchild, and it turned out that would do. | 东西搭着邮船和送奶的火车上了路。主人不在了，就找孙辈，结果发现这样也行。
-: Even the heaviest came along quietly, once it had an address on it. | 哪怕是最沉的，只要贴上了地址，也就乖乖跟着走了。
-: One in five said no. We thanked them and wheeled it back, and it was always a little lighter for having been asked. | 每五个人里有一个说不要。我们道过谢，再推回来。可只要被问过，它总会轻上一点。
odile laugh 2 bg=stacks: I have run out of red ink! Run out! I am using beetroot! | 红墨水用完了！居然用完了！我在用甜菜汁！
-: There were three jobs to be had each tide, and never enough of me. | 每趟潮水都有三样活儿要干，我只恨分身乏术。
* teo+15: Ride lookout on the Mark Fourteen. | 坐上第十四型当瞭望员。
  teo laugh rush: Post to port! Puddle to starboard! Are you looking? This is the best day of my life! | 左舷有路桩！右舷有水坑！你在看吗？这是我这辈子最棒的一天！
  -: We passed the clock shop at speed. Someone was standing in the doorway, with a glass pushed up on his forehead. | 我们飞驰过钟表铺。门口站着一个人，放大镜推到了额头上。
* posy+10: Wrap parcels with Posy. | 和波茜一起打包。
  posy smile: There goes your rabbit. She's sixty-one, and a judge. I've put a note in about the ear. | 你那只兔子要走啦。主人六十一了，是位法官。耳朵的事我附了张条子。
  posy: I'm still cross, by the way. Finger on the knot. | 顺便说一句，我还在生气呢。手指按住这个结。
* suyin+15: Listen for addresses with Suyin. | 和素音一起听地址。
  suyin closed 2: This one's got trams in it. And a bakery, on the left. No, you say which side. | 这件里面有电车声，还有家面包房，在左边。不，哪一边还是你来说。
  -: Between us we made one excellent pair of ears. | 我们俩凑在一起，正好是一副顶好的耳朵。
- fade bg=village music=HEARTH: On the twelfth day, I took a small parcel to the Harbour Trust myself. | 第十二天，我亲自把一个小包裹送到了港务会。
pell sweat: I have told you. I was not that sort of child. | 我说过了，我不是那种孩子。
me: I know. I'm only asking. I can take it back. | 我知道。我只是问一声，可以再带回去的。
-: He straightened his blotter. He straightened it again. | 他把吸墨纸摆正。又摆正了一次。
pell memory sound=Chime music=GLIMMER: ...It had four towers. And a moat, with a working sluice. I was seven. It took all day. | ……它有四座塔楼，还有护城河，水闸是真能开合的。那年我七岁，堆了整整一天。
pell memory: And I saw the tide coming, and I worked out exactly when it would fall. I was right to the minute. | 我看见潮水来了，就算出了它倒塌的准确时间。一分钟都不差。
pell memory: I'd always thought I stood and watched. But I didn't. I dug. I dug like a mad thing, right to the end. | 我一直以为自己是站在一旁看着的。原来不是。我在挖，发了疯似的挖，一直挖到最后。
-: He sat looking at the little spade. Then he took off his bowler hat, and rolled up his sleeves. | 他坐在那儿看着那把小铲子。然后摘下圆顶礼帽，卷起了袖子。
pell: Where are your figures? No, those are Mr Teo's, they have a drawing of a shark. Give me the ledger. | 你们的数据呢？不，这是泰奥先生的，上面画着鲨鱼。把总账给我。
- fade bg=undercroft music=UNDERTOW show=pell: He measured all night. The tower had come back four inches. | 他量了一整夜。塔已经回正了四寸。
pell: It's remarkable. It's the finest thing I ever saw done. It isn't enough. | 了不起。这是我平生所见最漂亮的一件事。可是不够。
pell: You'll have shifted half by the twenty-first. The rest need only be off the island for the one night. | 到二十一日，你们能送走一半。剩下的，只要那一夜不在岛上就行。
pell: But that's forty thousand items in a single ebb. You would need four hundred people. | 可那是四万多件，要在一次退潮里搬完。你们得有四百个人。
posy sad: They'll take their own at the door. They'll never come over the road. Not in front of each other. | 送到门口，他们肯收。可要他们走那条路过来，当着彼此的面，绝不可能。
pell: And then there is this shelf. If these five alone were to go, it would be worth ten thousand of the others. | 另外还有这层架子。光是这五件，就抵得上别的一万件。
-: Rule four. I asked them, one at a time. It seemed to be my job. | 第四条规矩。我挨个问了他们。这好像是我的本职。
odile closed: Not yet. But thank you for asking. | 还不行。不过，谢谢你问我。
- clear sound=Creak reward=9110: The other four said much the same. The oak shelf lifted by the thickness of a fingernail. | 另外四位的回答也差不多。那层橡木架子，抬起了一片指甲的厚度。
